// A linked shader program; throws GraphicsError with the compiler's log when it does not build.
#pragma once

#include <string>

namespace tf {

// A linked shader program; throws GraphicsError with the compiler's log when it does not build.
class GlProgram {
public:
    GlProgram(std::string name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const;
    // -1 when the program has no such uniform (or the compiler dropped it as unused).
    int uniform(const char* name) const;

private:
    unsigned compile(unsigned stage, const char* source) const;

    std::string name_;
    unsigned id_ = 0;
};

} // namespace tf
