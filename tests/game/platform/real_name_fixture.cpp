/*
 * Hands a certification answer to the current manager: an empty optional when there is no text,
 * otherwise a view of a parsed document that outlives the call.
 */
#include "real_name_fixture.h"

#include <nlohmann/json.hpp>

namespace Morvane::testing {

void RealNameFixture::AnswerCertification(CertifyResult result, const std::optional<std::string>& json) {
    RealNameMgr* mgr = RealNameMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    if (!json) {
        mgr->OnRealNameCertifyRespon(result, std::nullopt);
        return;
    }
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(*json);
    mgr->OnRealNameCertifyRespon(result, marrow::JsonView(&document));
}

}  // namespace Morvane::testing
