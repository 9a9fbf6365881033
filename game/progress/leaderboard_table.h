#pragma once
// The game's leaderboard names and the ids the outside service knows them by.
#include <map>
#include <string>

class ZCLeaderboardTable {
public:
    // Ends the program through the loading-error box when the file cannot be
    // read; an entry lacking "name" or "leaderboard_id" is skipped and the
    // first entry of a name stays.
    bool load(const std::string& resourceName);
    // Empty for a name the file does not hold.
    std::string leaderboardId(const std::string& name) const;

    std::map<std::string, std::string> ids;
};
