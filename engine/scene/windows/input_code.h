#pragma once
// The key or button code rides in the data pointer of MSG_PRESS and
// MSG_RELEASE as a plain number, not as an address.
#include <cstdint>

namespace ZOR {

inline void* codeAsData(int code) { return reinterpret_cast<void*>(static_cast<intptr_t>(code)); }
inline int codeFromData(void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }

}  // namespace ZOR
