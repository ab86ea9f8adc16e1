#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/extensions/platform/InGameStoreExtension.hpp"

namespace test {

// An App Store product store of the tests' own: it writes every request into `calls` and
// answers only when the test sends one of its events.
class ScriptedProductStore final : public ambrix::InGameProductStore {
public:
    bool available() const override { return purchasesAllowed; }
    void requestProductDetails(const std::vector<std::string>& ids) override;
    void makePurchaseTransaction(const std::string& productId, std::uint32_t quantity) override;
    void restoreTransactions() override { calls.push_back("restore"); }
    void finishTransaction(const std::string& transactionId) override;

    // Sends `event` with `list` under `key`, as the store answers.
    void answer(const char* event, const char* key, nlohmann::json list);
    void answerTransactions(const char* event, nlohmann::json transactions) {
        answer(event, TRANSACTIONS, std::move(transactions));
    }
    static nlohmann::json transaction(const std::string& id, const std::string& productId) {
        return {{"identifier", id}, {"productIdentifier", productId}};
    }

    bool purchasesAllowed = true;
    std::vector<std::string> calls;  // "details a,b", "purchase a 1", "restore", "finish t1"
    // Runs as a transaction is finished.
    std::function<void(const std::string& transactionId)> onFinish;
};

// The product-store extension handing out that one store.
class ScriptedInGameStore final : public ambrix::InGameStoreExtension {
public:
    bool isSupported() const override { return supported; }
    std::shared_ptr<ambrix::InGameProductStore> createStore() override { return store; }

    bool supported = true;
    std::shared_ptr<ScriptedProductStore> store = std::make_shared<ScriptedProductStore>();
};

}  // namespace test
