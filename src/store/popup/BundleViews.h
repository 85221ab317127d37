// One bundle of the store in each of its three forms, and the icons that they are filled with.
#pragma once

#include "platform/scene/View.h"
#include "store/popup/StoreViewEntity.h"

namespace dishwave::store {

class StoreItemView final : public View {
public:
    static constexpr int endless = -1;

    void SetViewEntity(const Sprite& icon, int amount);

private:
    Image image = Field("image");
    Label amountText = Field("amountText");
    Image infinity = Field("infinity");
};

// A group of icons: in one row when it has the banner to itself, otherwise in two. Hidden when it is empty.
class ItemContainerView final : public View {
public:
    void SetViewEntity(const std::vector<PicturedItem>& items, bool isUnlimited, bool isOnlyPack);

private:
    Transform panelTime = Field("panelTime");
    Label timeAmount = Field("timeAmount");
    Transform middleContainer = Field("middleContainer");
    Transform topContainer = Field("topContainer");
    Transform downContainer = Field("downContainer");
    Template itemPrefab = Field("itemPrefab");
};

class BaseBundle : public View {
public:
    virtual void SetViewEntity(const BundleItemViewEntity& bundleEntity);

    Event<std::string> OnTryBuy;

private:
    void OnCreated() override;

    Button buyButton = Field("buyButton");
    Label costCoinText = Field("costCoinText");
    Label coinRewardText = Field("coinRewardText");
    Image iconCoin = Field("iconCoin");
    std::string productID;
};

class BundleCoinsView final : public BaseBundle {};

class BundleOfferView final : public BaseBundle {
public:
    void SetViewEntity(const BundleItemViewEntity& bundleEntity) override;

private:
    Transform container = Field("container");
    Template boosterItem = Field("boosterItem");
};

class BundleItemsView final : public BaseBundle {
public:
    void SetViewEntity(const BundleItemViewEntity& bundleEntity) override;

private:
    Label nameBundleText = Field("nameBundleText");
    Transform labelPopular = Field("labelPopular");
    Transform labelBestValue = Field("labelBestValue");
    ViewRef<ItemContainerView> containerPartBoosters = Field("containerPartBoosters");
    ViewRef<ItemContainerView> containerTimeBoosters = Field("containerTimeBoosters");
    ViewRef<ItemContainerView> containerLife = Field("containerLife");
};

} // namespace dishwave::store
