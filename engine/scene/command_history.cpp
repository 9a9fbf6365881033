#include "engine/scene/command_history.h"

#include <utility>

ZCCommandHistory::~ZCCommandHistory()
{
    clear();
}

bool ZCCommandHistory::add(ZICommandBase* command)
{
    if (!command)
        return false;
    if (!command->execute()) {
        delete command;
        return false;
    }
    mCommands.push_back(command);
    return true;
}

bool ZCCommandHistory::undo()
{
    for (auto it = mCommands.rbegin(); it != mCommands.rend(); ++it) {
        ZICommandBase* command = *it;
        if (!command->isComplete())
            continue;
        // Out of the list before its undo runs: what the undo sets off may
        // clear this history, and must not delete the command under it.
        mCommands.erase(std::next(it).base());
        command->undo();
        delete command;
        return true;
    }
    return false;
}

void ZCCommandHistory::clear()
{
    std::list<ZICommandBase*> commands;
    commands.swap(mCommands);
    for (ZICommandBase* command : commands)
        delete command;
}
