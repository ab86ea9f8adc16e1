#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"

namespace ambrix {

using Kind = AmbrixGameFrameworkDepositary::Kind;

AmbrixGameFrameworkDepositaryManager::AmbrixGameFrameworkDepositaryManager(Token) {
    // Only the first loading after installation is watched: 0 means it began and never
    // finished, so the device is treated as crashed from then on.
    double flag = crashFlag();
    auto& hub = AmbrixGameFrameworkAddons::instance();
    if (flag == 0) hub.setLocalStore(CRASH_KEY, 1);
    if (flag == -1) hub.setLocalStore(CRASH_KEY, 0);
}

double AmbrixGameFrameworkDepositaryManager::crashFlag() const {
    auto stored = AmbrixGameFrameworkAddons::instance().getLocalStore(CRASH_KEY);
    return stored && stored->is_number() ? stored->get<double>() : -1;
}

bool AmbrixGameFrameworkDepositaryManager::isCrashed() const { return crashFlag() == 1; }

void AmbrixGameFrameworkDepositaryManager::add(DepositaryClass storeClass) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "ADD " + storeClass.name);
    _queue.push_back(std::move(storeClass));
    _amount = _queue.size();
    if (!_inProgress) schedule();
}

void AmbrixGameFrameworkDepositaryManager::startEmpty() {
    if (!_inProgress) schedule();
}

void AmbrixGameFrameworkDepositaryManager::schedule() {
    _inProgress = true;
    std::weak_ptr<bool> alive = _alive;
    AmbrixGameFrameworkAddons::instance().delay([this, alive] {
        if (!alive.expired()) load();
    });
}

void AmbrixGameFrameworkDepositaryManager::load() {
    if (_amount > 0) {
        double progress = static_cast<double>(_amount - _queue.size()) / static_cast<double>(_amount);
        dispatchEventWith(DEPOSITARY_PROGRESS, false, platform::EventData{{"progress", progress}});
    }
    if (_queue.empty()) {
        _inProgress = false;
        if (crashFlag() == 0) AmbrixGameFrameworkAddons::instance().setLocalStore(CRASH_KEY, 2);
        dispatchEventWith(DEPOSITARY_READY);
        return;
    }
    DepositaryClass next = std::move(_queue.front());
    _queue.pop_front();
    _inProgress = true;
    auto store = next.create ? next.create() : nullptr;
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "Pregress Depositary:", next.name, _queue.size());
    if (!store) {
        _inProgress = false;
        load();
        return;
    }
    switch (store->kind()) {
        case Kind::Atlas:
        case Kind::Media:
            if (store->kind() == Kind::Atlas) AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, store->name());
            keep(store);
            if (!store->completed()) {
                std::weak_ptr<bool> alive = _alive;
                _waiting = store->addEventListener(AmbrixGameFrameworkDepositary::COMPLETE, [this, alive](const platform::Event&) {
                    if (alive.expired()) return;
                    _waiting.remove();
                    _inProgress = false;
                    load();
                });
                return;
            }
            break;
        case Kind::Particle:
            keep(store);
            break;
        case Kind::Other:
            break;  // a store that did its work in its constructor is not kept
    }
    _inProgress = false;
    load();
}

void AmbrixGameFrameworkDepositaryManager::keep(const std::shared_ptr<AmbrixGameFrameworkDepositary>& store) {
    _lists[store->kind()].push_back(store);
    _index[store->kind()][store->name()] = store;
}

const std::vector<std::shared_ptr<AmbrixGameFrameworkDepositary>>& AmbrixGameFrameworkDepositaryManager::stores(Kind kind) const {
    static const std::vector<std::shared_ptr<AmbrixGameFrameworkDepositary>> none;
    auto found = _lists.find(kind);
    return found == _lists.end() ? none : found->second;
}

std::shared_ptr<AmbrixGameFrameworkDepositary> AmbrixGameFrameworkDepositaryManager::store(Kind kind, const std::string& name) const {
    auto list = _index.find(kind);
    if (list == _index.end()) return nullptr;
    auto found = list->second.find(name);
    return found == list->second.end() ? nullptr : found->second;
}

}  // namespace ambrix
