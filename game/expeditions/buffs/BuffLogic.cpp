/*
 * Draws one random buff per kind, shuffles the kinds not yet taken and offers the first few.
 * Drawing an offer marks nothing as taken; only ApplyReward does, so kinds that were offered and
 * passed over can come up again.
 */
#include "game/expeditions/buffs/BuffLogic.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/buffs/BuffConstants.h"

BuffLogic::BuffLogic(const BuffSettings* buffSettings) : _buffSettings(buffSettings) {}

BuffOffer BuffLogic::GetRandomBuffs() {
    BuffOffer offer;
    if (!_buffSettings) return offer;
    // A buff is drawn for every kind, offered or not, so each draw uses the generator alike.
    std::map<Enums::BuffType, BuffSettings::BuffModel> drawn;
    for (const auto& [kind, list] : _buffSettings->GetBuffSettings()) {
        // A kind with no buffs gets no entry in `drawn`, and the check further down then leaves it
        // out of the offer.
        if (!list || list->empty()) continue;
        drawn[kind] = (*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
    }
    std::vector<std::pair<int, Enums::BuffType>> kinds;
    for (Enums::BuffType kind : {Enums::BuffType::Attack, Enums::BuffType::Defence, Enums::BuffType::ResourcesGather,
                                 Enums::BuffType::SkillDamage, Enums::BuffType::MaxAmmoCapacity,
                                 Enums::BuffType::SkillCooldownReduction}) {
        if (std::find(_appliedBuffTypes.begin(), _appliedBuffTypes.end(), kind) != _appliedBuffTypes.end()) continue;
        if (!drawn.count(kind)) continue;
        // Each kind gets a random sort key, which makes the sort a shuffle: keys 70, 10 and 40 put
        // the second kind first, then the third, then the first.
        kinds.emplace_back(engine::Random::Range(0, 1 << 30), kind);
    }
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, kind] : kinds) {
        // The offer may be shorter than BuffsNumber: with four of the six kinds taken, at most two
        // remain.
        if (static_cast<int>(offer.size()) >= Buff::Constants::BuffsNumber) break;
        offer.emplace_back(kind, drawn[kind]);
    }
    return offer;
}

void BuffLogic::ApplyReward(Enums::BuffType kind, const BuffSettings::BuffModel& buff) {
    _appliedBuffTypes.push_back(kind);
    ExpeditionsManager::instance().RandomBuffModel.emplace(kind, buff);
}

std::string BuffLogic::RewardText(const BuffSettings::BuffModel& buff) {
    return fmt::format(fmt::runtime(Buff::Constants::BuffText), buff.IncreaseValue, buff.IsValuePercent ? "%" : " ");
}
