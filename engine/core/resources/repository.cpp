#include "engine/core/resources/repository.h"

namespace ZOR {

ZC_RESOURCE_REPOSITORY::~ZC_RESOURCE_REPOSITORY() = default;

}  // namespace ZOR
