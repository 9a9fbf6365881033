#pragma once
// A bot whose answers come from the test: it logs every message it gets and
// its own deletion, and can run test code inside its handler.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/bots/base.h"

struct BotLog {
    std::vector<std::string> messages;  // "a" for an update, "a:draw", "a:45"
    std::vector<std::string> deleted;
};

class ScriptedBot : public ZOR::ZC_BASE {
public:
    ScriptedBot(BotLog& log, std::string label, float key = 0.0f, int answer = 0)
        : answer(answer), mLog(log), mLabel(std::move(label))
    {
        sortKey = key;
    }
    ~ScriptedBot() override { mLog.deleted.push_back(mLabel); }

    int handleMessage(int message, float, float, float, void*) override
    {
        std::string entry = mLabel;
        if (message == ZOR::MSG_DRAW)
            entry += ":draw";
        else if (message != ZOR::MSG_UPDATE)
            entry += ":" + std::to_string(message);
        mLog.messages.push_back(entry);
        if (onMessage)
            onMessage(message);
        return answer;
    }

    int answer;
    std::function<void(int)> onMessage;

private:
    BotLog& mLog;
    std::string mLabel;
};

using Labels = std::vector<std::string>;
