#include "game/core/product.h"

namespace Morvane::Product {

const char* const kName = DUNMARROW_PRODUCT_NAME;
const char* const kVersion = DUNMARROW_PRODUCT_VERSION;
const char* const kPublisher = DUNMARROW_PUBLISHER;

}  // namespace Morvane::Product
