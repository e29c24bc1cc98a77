#include "economy/CoinUpdater.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/StorageManager.h"

ENGINE_REGISTER_COMPONENT(CoinUpdater)

void CoinUpdater::Reflect(engine::Reflector& r) {
    CoinContainer::Reflect(r);
    r("AutoPopAnimation", AutoPopAnimation);
}

// The game storage raises its coin event for the collectable, the base its own for the older key.
void CoinUpdater::OnEnable() {
    SetCoins(CorvaneSDKSlim::StorageManager::Instance()->CoinsAmount(), false);
    CorvaneSDKSlim::StorageManager::OnCoinsAmountChanged.Subscribe(this, &CoinUpdater::OnCoinsAmountChanged);
    CorvaneSDKSlim::StorageManagerBase::OnCoinsAmountChanged.Subscribe(this, &CoinUpdater::OnCoinsAmountChanged);
}

void CoinUpdater::OnDisable() {
    CorvaneSDKSlim::StorageManager::OnCoinsAmountChanged.Unsubscribe(this, &CoinUpdater::OnCoinsAmountChanged);
    CorvaneSDKSlim::StorageManagerBase::OnCoinsAmountChanged.Unsubscribe(this, &CoinUpdater::OnCoinsAmountChanged);
}
