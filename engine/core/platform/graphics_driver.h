#pragma once
// Keeps the system's OpenGL driver loaded until the process ends.
//
// SDL ends the display connection when video stops, and Mesa then unloads its
// driver while a few of the driver's one-time allocations are still held in
// its statics. Nothing could trace them any more, so the leak checker of the
// sanitizer builds would report them as ours.

namespace ZOR {

// Call once the OpenGL driver may be loaded (after a GL window or context is made); later calls change nothing.
void keepGraphicsDriverLoaded();

}  // namespace ZOR
