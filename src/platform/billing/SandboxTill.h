// A till that charges nothing. It sells the products of assets/backend/till.json, asks on a sheet of its own, signs
// its receipts, and keeps each unfinished purchase in a file until it is confirmed.
#pragma once

#include "platform/billing/IBilling.h"
#include "platform/billing/TillKey.h"
#include "platform/device/Folders.h"
#include "platform/scene/Stage.h"
#include "platform/tasks/Clock.h"

#include <map>

namespace dishwave::inline platform {

class SandboxTill final : public IBilling, public FlowOwner {
public:
    SandboxTill(Stage& stage, const Folders& folders, const Clock& clock)
        : stage(stage), folders(folders), clock(clock), key(folders.data) {}

    Task<std::optional<BillingFailure>> Initialize(std::vector<std::string> productIds) override;
    [[nodiscard]] const Product* GetProduct(const std::string& productId) const override;
    // A product whose last purchase is unfinished is not sold again: that purchase is handed over instead.
    Task<std::variant<Purchase, BillingFailure>> InitiatePurchase(std::string productId) override;
    [[nodiscard]] std::vector<Purchase> UnfinishedPurchases() const override { return unfinished; }
    void ConfirmPendingPurchase(const Purchase& purchase) override;

private:
    struct Article {
        Product product;
        std::string title;
    };

    void LoadArticles(const std::vector<std::string>& productIds);
    void LoadUnfinished();
    [[nodiscard]] Purchase Sell(const std::string& productId) const;
    [[nodiscard]] std::filesystem::path UnfinishedFolder() const { return folders.data / "till" / "unfinished"; }
    [[nodiscard]] std::filesystem::path FileOf(const Purchase& purchase) const;

    Stage& stage;
    const Folders& folders;
    const Clock& clock;
    TillKey key;
    std::map<std::string, Article> articles;
    std::vector<Purchase> unfinished;
};

} // namespace dishwave::inline platform
