#pragma once
// Undoable commands and the history that keeps the ones that took effect.
#include <cstddef>
#include <list>
#include <string>

class ZICommandBase {
public:
    explicit ZICommandBase(std::string commandName = {}) : name(std::move(commandName)) {}
    ZICommandBase(const ZICommandBase&) = delete;
    ZICommandBase& operator=(const ZICommandBase&) = delete;
    virtual ~ZICommandBase() = default;

    // True when the command took effect; the history keeps only those.
    virtual bool execute() = 0;
    virtual void undo() = 0;
    // True once the command has done all of its work; running commands are
    // never taken back.
    virtual bool isComplete() = 0;

    std::string name;
};

class ZCCommandHistory {
public:
    ZCCommandHistory() = default;
    ZCCommandHistory(const ZCCommandHistory&) = delete;
    ZCCommandHistory& operator=(const ZCCommandHistory&) = delete;
    ~ZCCommandHistory();

    // Executes the command and keeps it when that took; a command that did
    // not take is deleted at once, so callers must not keep a pointer to it.
    bool add(ZICommandBase* command);
    // Takes back and deletes the newest complete command; newer ones that
    // are still running stay. False when there is none.
    bool undo();
    void clear();

    size_t count() const { return mCommands.size(); }

private:
    std::list<ZICommandBase*> mCommands;  // owned, oldest first
};
