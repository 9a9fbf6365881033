#include "game/app/screens/screen_host.h"

namespace {
gcScreenHost* gHost = nullptr;
}

gcScreenHost* screenHost() { return gHost; }

void setScreenHost(gcScreenHost* host) { gHost = host; }
