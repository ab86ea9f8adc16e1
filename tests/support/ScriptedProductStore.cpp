/*
 * Logs each store request as one line of text and leaves the answering to the test, which raises
 * the store's events itself.
 */
#include "tests/support/ScriptedProductStore.hpp"

namespace test {

void ScriptedProductStore::requestProductDetails(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += (text.empty() ? "" : ",") + id;
    calls.push_back("details " + text);
}

void ScriptedProductStore::makePurchaseTransaction(const std::string& productId, std::uint32_t quantity) {
    calls.push_back("purchase " + productId + " " + std::to_string(quantity));
}

void ScriptedProductStore::finishTransaction(const std::string& transactionId) {
    calls.push_back("finish " + transactionId);
    // Runs after the log entry, so the hook already finds its "finish t1" in `calls`. An unset
    // hook is skipped.
    if (onFinish) onFinish(transactionId);
}

void ScriptedProductStore::answer(const char* event, const char* key, nlohmann::json list) {
    dispatchEventWith(event, false, platform::EventData{{key, std::move(list)}});
}

}  // namespace test
