#pragma once
// What an object that hears events keeps: one stored callback per event id.
#include <map>

#include <boost/any.hpp>

#include "engine/scene/events/closure.h"

namespace ZOR {

class gListener {
public:
    // Stores the callback unless the id already has one: the first
    // registration of an id wins. True when it was stored.
    template <typename Signature>
    bool listen(int id, Closure<Signature> callback)
    {
        return callbacks.emplace(id, boost::any(callback)).second;
    }

    bool hears(int id) const { return callbacks.count(id) != 0; }

    // A copy of the callback for `id` when one of exactly this signature is
    // stored; an empty closure otherwise. Callers hold the copy, since the
    // call may change this map or end the listener.
    template <typename Signature>
    Closure<Signature> find(int id) const
    {
        auto it = callbacks.find(id);
        if (it == callbacks.end())
            return {};
        const Closure<Signature>* stored = boost::any_cast<Closure<Signature>>(&it->second);
        return stored ? *stored : Closure<Signature>{};
    }

    std::map<int, boost::any> callbacks;
};

}  // namespace ZOR
