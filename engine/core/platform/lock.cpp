/*
 * Defines the one sound lock that the whole process shares.
 */
#include "engine/core/platform/lock.h"

ZOR::ZC_LOCK gSoundLock;
