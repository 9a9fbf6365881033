#pragma once
// Environment variables a test may change, put back as they were when the
// guard goes: a test later in the same process must find the environment the
// program set up for it (test_environment.cpp), not a driver another test
// broke on purpose.
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

class SavedEnvironment {
public:
    SavedEnvironment(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.push_back({name, value != nullptr, value ? value : ""});
        }
    }
    ~SavedEnvironment() {
        for (const Variable& variable : saved_) {
            if (variable.had)
                setenv(variable.name.c_str(), variable.value.c_str(), 1);
            else
                unsetenv(variable.name.c_str());
        }
    }
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;

private:
    struct Variable {
        std::string name;
        bool had;
        std::string value;
    };
    std::vector<Variable> saved_;
};
