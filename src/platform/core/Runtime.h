// The runtime: everything one device runs, with its services and shared values.
#pragma once

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Service.h"
#include "platform/core/SharedValues.h"
#include "platform/core/Time.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tf {

// A class's shared values: its nested `Statics` struct when it has one (so that
// shared<gameManager>() reaches gameManager::Statics), else the type itself.
template <class T>
struct SharedValuesOf {
    using type = T;
};
template <class T>
    requires requires { typename T::Statics; }
struct SharedValuesOf<T> {
    using type = typename T::Statics;
};

// Everything one device runs: the scene, its clock and random sources, the log, the shared
// values and the platform services. A process may hold several (host and client in a test).
class Runtime {
public:
    struct Options {
        std::uint64_t seed = 0;
        bool headless = true;
        std::string assetsDir = "assets";
        // The window's size, or the pretend screen of a headless run.
        int screenWidth = 1280;
        int screenHeight = 720;
    };

    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const Options& options() const { return options_; }
    // The window's size in pixels (headless: the size asked for); the window keeps it current.
    glm::ivec2 screenSize() const { return screenSize_; }
    void setScreenSize(glm::ivec2 size) { screenSize_ = size; }
    Log& log() { return log_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    // Every draw the game's rules make comes from here, so a seed fixes the game.
    Random& random() { return random_; }
    // Pixel- and sound-only jitter: never changes how a game plays.
    Random& cosmeticRandom() { return cosmeticRandom_; }
    Scene& scene() { return scene_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }

    template <class T>
    typename SharedValuesOf<T>::type& shared() {
        return shared_.get<typename SharedValuesOf<T>::type>();
    }
    SharedValues& sharedValues() { return shared_; }

    // Services are found by the type they were added under.
    template <class T>
    T& addService(std::unique_ptr<T> service) {
        T& ref = *service;
        services_.push_back(service.get());
        serviceByType_[typeid(T)] = std::move(service);
        return ref;
    }
    template <class T>
    T* findService() const {
        const auto it = serviceByType_.find(typeid(T));
        return it == serviceByType_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    T& service() const {
        if (T* s = findService<T>()) return *s;
        throw std::logic_error(std::string("service not set up: ") + typeid(T).name());
    }

    // One whole frame, in the fixed order: input, starts, physics steps, updates, routines,
    // late updates, destroys and loads, drawing.
    void runFrame(float elapsedSeconds);
    void sceneLoaded();

private:
    Options options_;
    glm::ivec2 screenSize_;
    Log log_;
    Time time_;
    Random random_;
    Random cosmeticRandom_;
    SharedValues shared_;
    std::unordered_map<std::type_index, std::unique_ptr<Service>> serviceByType_;
    std::vector<Service*> services_;
    Scene scene_;
    SceneManager scenes_;
    RoutineScheduler routines_; // declared last: routines end before the entities they run on
};

} // namespace tf
