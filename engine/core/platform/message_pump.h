#pragma once
// The message pump: handles every pending window event without waiting. Key
// and button events update the input state and call the input hooks; focus
// changes call the activation hooks; a close request calls the close hook and
// leaves the window in place.

namespace ZOR {

// Answers 0.
int pumpMessages();

// The virtual code of an SDL mouse button (1 left, 2 right, 4 middle), 0 for others.
int buttonCode(int sdlButton);

}  // namespace ZOR
