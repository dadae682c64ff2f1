// Reads the keys of an authored JSON object into a struct, rejecting keys it does not know.
#pragma once

#include "platform/scene/FieldCodec.h"

#include <initializer_list>
#include <string>

namespace tf {

class ObjectFields {
public:
    // Fails unless the value is an object whose keys are all known.
    ObjectFields(const Json& json, ReadContext& ctx, std::initializer_list<const char*> known);

    template <class T>
    void optional(const char* key, T& out) {
        if (!json_.contains(key)) return;
        PathSegment segment(ctx_, std::string(key));
        FieldCodec<T>::read(json_[key], out, ctx_);
    }
    template <class T>
    void required(const char* key, T& out) {
        if (!json_.contains(key)) ctx_.fail(std::string("missing \"") + key + "\"");
        optional(key, out);
    }

private:
    const Json& json_;
    ReadContext& ctx_;
};

} // namespace tf
