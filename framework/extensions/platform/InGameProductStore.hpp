#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

// The App Store's product store, as the product-store extension makes it: product
// details, purchase transactions, restoring and finishing them. Every answer is an event
// on the store carrying one JSON list: the products (each with `identifier`), the ids the
// store rejected, or the transactions (each with `identifier` and `productIdentifier`).
// A transaction is reported again at the next start until it is finished.
class InGameProductStore : public platform::EventDispatcher {
public:
    // Data keys of the events.
    static constexpr const char* PRODUCTS = "products";
    static constexpr const char* INVALID_IDENTIFIERS = "invalidIdentifiers";
    static constexpr const char* TRANSACTIONS = "transactions";

    // Answers to a product-details request.
    static constexpr const char* PRODUCT_DETAILS_SUCCEEDED = "productDetailsSucceeded";
    static constexpr const char* PRODUCT_DETAILS_FAILED = "productDetailsFailed";
    // Transaction events.
    static constexpr const char* PURCHASE_SUCCEEDED = "purchaseTransactionSucceeded";
    static constexpr const char* PURCHASE_CANCELLED = "purchaseTransactionCancelled";
    static constexpr const char* PURCHASE_FAILED = "purchaseTransactionFailed";
    static constexpr const char* RESTORE_SUCCEEDED = "restoreTransactionSucceeded";
    static constexpr const char* RESTORE_FAILED = "restoreTransactionFailed";
    static constexpr const char* RESTORE_COMPLETE = "restoreTransactionComplete";
    static constexpr const char* FINISH_SUCCEEDED = "finishTransactionSucceeded";

    // Purchases may be made on this device (no parental block).
    virtual bool available() const = 0;
    virtual void requestProductDetails(const std::vector<std::string>& ids) = 0;
    virtual void makePurchaseTransaction(const std::string& productId, std::uint32_t quantity) = 0;
    virtual void restoreTransactions() = 0;
    virtual void finishTransaction(const std::string& transactionId) = 0;
};

}  // namespace ambrix
