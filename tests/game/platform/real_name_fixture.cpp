#include "real_name_fixture.h"

#include <nlohmann/json.hpp>

namespace Morvane::testing {

void FakeCertifier::Answer(CertifyResult result, const std::optional<std::string>& json) {
    ASSERT_FALSE(requests.empty()) << "no request to answer";
    const CertifyCallback callback = requests.back().callback;
    if (!json) {
        callback(result, std::nullopt);
        return;
    }
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(*json);
    callback(result, marrow::JsonView(&document));
}

}  // namespace Morvane::testing
