#pragma once
// Where command strings ("gameplay::pause", "windows::open::Shop") go: the
// game object routes them by their first token.
#include <string>

class gcCommandRouter {
public:
    virtual ~gcCommandRouter() = default;
    virtual void routeCommand(const std::string& command) = 0;
};
