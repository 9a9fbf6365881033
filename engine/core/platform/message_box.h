#pragma once
// Message boxes with an OK button. Every box is also written to standard
// error; without a display that can show it, it is only written.

namespace plat {

// A handler replaces the real box (tests record boxes through it).
using MessageBoxHandler = void (*)(const char* captionUtf8, const char* textUtf8);

void showMessageBox(const char* captionUtf8, const char* textUtf8);
// Pass nullptr to go back to the real box. Answers the previous handler.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace plat
