// Holds the battlefield's bases, the nodes of its graph, and answers the graph questions.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/TypeRegistry.h"

#include <vector>

namespace tf {

class Entity;
class Runtime;

// Holds the battlefield's bases, the nodes of its graph, and answers the graph questions.
// Bases never come or go during a level, so the list taken at creation stays right.
class sceneGraph : public Component {
public:
    struct Statics {
        std::vector<EntityHandle> basesInTheScene;

        static void reflect(Reflector<Statics>& r) { r.field("basesInTheScene", &Statics::basesInTheScene); }
    };

    static void reflect(Reflector<sceneGraph>& r);

    void onCreate() override;

    // The last base in the list with that node number, or none.
    static Entity* findObjectFromNodeID(Runtime& runtime, int _nodeID);
    // True when the receiver's node number is in the sender's reach list; routes play no part.
    static bool checkPathBetweenBases(const Entity& _recieverBase, const Entity& _senderBase);
    // Marks every base in the selected base's reach; entries that name no base are skipped.
    static void highlightNeighbours(Runtime& runtime, const Entity& _selectedBase);
};

} // namespace tf
