#pragma once
// The resource repository: for now it holds nothing.

namespace ZOR {

class ZC_RESOURCE_REPOSITORY {
public:
    ZC_RESOURCE_REPOSITORY() = default;
    ~ZC_RESOURCE_REPOSITORY();
};

}  // namespace ZOR
