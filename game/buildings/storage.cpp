/*
 * Keeps the wallet's maxima in step with the building's level and passes deliveries on to the
 * wallet. Setup, FinishBuild and SetLimits each end in ApplyLimits, which reads the list through
 * GetLimits, so wired settings win over the building's own list. A delivery goes to the wallet
 * first, then to the pop-up, then to the listeners.
 */
#include "game/buildings/storage.h"

#include "engine/log/log.h"
#include "game/economy/wallet.h"
#include "game/startup/balance_lookup.h"
#include "game/startup/economy_settings.h"
#include "game/ui/caution_panel.h"
#include "game/units/resource_delivery_notifications.h"

void Storage::Setup(const BuildingSave& data) {
    Building::Setup(data);
    // The flag is not restored from the record, so whoever forbids the build has to set it after
    // Setup.
    tooEarlyToBuild = false;
    ApplyLimits();
}

void Storage::FinishBuild() {
    Building::FinishBuild();
    ApplyLimits();
}

void Storage::TryBuild() {
    if (tooEarlyToBuild) {
        if (CautionPanel::instance) CautionPanel::instance->ShowCautionMessage(CautionCase::TooEarlyToBuildStorage);
        return;
    }
    Building::TryBuild();
}

const std::vector<ResourcesAmount>& Storage::GetLimits() const {
    return settings ? settings->limits : ownLimits;
}

void Storage::SetLimits(std::vector<ResourcesAmount> data) {
    if (settings) {
        settings->SetLimits(std::move(data));
    } else {
        ownLimits = std::move(data);
    }
    ApplyLimits();
}

void Storage::ApplyLimits() const {
    const std::vector<ResourcesAmount>& limits = GetLimits();
    if (limits.empty()) {
        Engine::Log::Error("Storage has no limits: the wallet keeps its maxima", &GetObject());
        return;
    }
    if (!Wallet::instance) return;
    Wallet::instance->SetMaxResources(ClampedEntry(limits, currentLevel, "limits", GetObject().Name()));
}

void Storage::DeliverResource(ResourceType type, int amount, int& cashback) {
    if (!Wallet::instance) {
        Engine::Log::Error("No wallet to take a delivery at " + GetObject().Name(), &GetObject());
        cashback = amount;
        return;
    }
    cashback = Wallet::instance->AddResourceFromHarvester(type, amount);
    // Of 10 delivered with 4 handed back, the pop-up shows 6. A load that did not fit at all still
    // raises the event.
    if (ResourceDeliveryNotifications* popups = notification.Get()) popups->ShowNotification(type, amount - cashback);
    OnResourceDelivered.Invoke();
}
