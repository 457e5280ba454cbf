#pragma once

#include <tuple>

#include "model/IModel.h"
#include "model/Roster.h"
#include "net/message/data/FormationData.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "platform/Signal.h"

/// The hired secretaries, the candidates, their cultivation, and the formations that order them.
class SecretaryModelLocator final : public Model<SecretaryModelLocator> {
public:
    using Secretaries = std::map<Long, Held<SecretaryData>>;
    /// A cultivation result that the player has neither accepted nor discarded.
    using Proportion = gc::GC_SECRETARY_DEVELOP_TEMP;
    enum class Change { Removed = -1, Neither = 0, Added = 1 };

    /// Raises `MAIN_UI_SECRETARY_BODY_CHANGE` for the chief, then `SECRETARY_SORT_CHANGED`.
    void setSecretaryList(const std::vector<Ref<SecretaryData>>& secretaries);
    /// Hires, dismisses or replaces by `isHired`. Only `Change::Neither` raises events; the caller answers the others.
    Change setOneSecretary(SecretaryData* secretary);
    void delOneSecretary(Long id) { hired_.remove(id); }
    const Secretaries& secretaryList() const { return hired_.records(); }
    /// In display order.
    const std::vector<Long>& secretaryIdList() const { return hired_.ids(); }
    /// The secretaries' details, which show the player's pick first: lasts until the next sort, and raises nothing.
    void swapWithFirst(Long id) { hired_.swapWithFirst(id); }
    int secretaryNumber() const { return hired_.size(); }
    Ref<const SecretaryData> getSecretary(Long id) const { return hired_.find(id); }
    Ref<SecretaryData> getSecretary(Long id) { return hired_.find(id); }
    /// Empty outside the list.
    Ref<const SecretaryData> getSecretaryData(int position) const;
    Ref<SecretaryData> getSecretaryData(int position);
    /// 0 for a secretary who is not held.
    int getSecretaryIdListIndex(std::optional<Long> id) const;

    /// In display order: the selected formation's members first, each part by falling level and then quality, and ids
    /// that name no hired secretary as level 0. While no formation is selected the order stays.
    template <class Element, class IdOf = std::identity>
    std::vector<Element> sort(std::vector<Element> list, IdOf idOf = {}) const {
        sortByFallingKey(list, [&](const Element& element) { return rankOf(std::invoke(idOf, element)); });
        return list;
    }

    void setSecretaryHireList(const std::vector<Ref<SecretaryData>>& candidates);
    void setOneHireSecretary(SecretaryData* candidate);
    void delOneHireSecretary(Long id) { candidates_.remove(id); }
    const Secretaries& secretaryHireList() const { return candidates_.records(); }
    /// By falling quality.
    const std::vector<Long>& secretaryHireIdList() const { return candidates_.ids(); }
    int secretaryHireNumber() const { return candidates_.size(); }
    Ref<const SecretaryData> getHireSecretary(Long id) const { return candidates_.find(id); }
    void setSecretaryHireAddList(std::vector<SecretaryInfoAdd> terms) { hireTerms_ = std::move(terms); }
    bool canHire(Long id) const;

    /// The option at position i is cultivation mode i + 1.
    void setSecretaryDevelop(Long id, std::vector<DevelopTypeData> options) { options_[id] = std::move(options); }
    std::optional<std::vector<DevelopTypeData>> getSecretaryDevelop(Long id) const { return optionalAt(options_, id); }
    void addSecretaryProportion(Long id, const Proportion& result) { pending_[id] = result; }
    std::optional<Proportion> getSecretaryProportion(Long id) const { return optionalAt(pending_, id); }
    /// The player drops the proposal of the learning screen.
    void delSecretaryProportion(Long id) { pending_.erase(id); }

    /// Morale. Emits `poLiChanged`.
    void setSecretaryPoLi(Long id, int value);
    std::optional<int> getSecretaryPoLi(Long id) const { return optionalAt(morale_, id); }
    /// First strike. Raises `SECRETARY_REFURESH_XIANGONG`.
    void setSecretaryXianGong(Long id, int value);
    std::optional<int> getSecretaryXianGong(Long id) const { return optionalAt(firstStrike_, id); }

    /// The formations from the server, and the one that it shows: that one becomes the default when it is marked so,
    /// or when there is no default yet.
    void setArrays(const std::vector<SimpleArrayData>& formations, const Ref<DetailArrayData>& shown);
    Ref<const DetailArrayData> defaultArray() const { return defaultArray_; }
    /// Raises `SECRETARY_SORT_CHANGED`, also for null, but does not reorder.
    void setDefaultArray(DetailArrayData* formation);
    /// The formation screen's request that changes the default formation drops it, so that the formation of the
    /// answer becomes the default (`setArrays`). Raises `SECRETARY_SORT_CHANGED`.
    void dropDefaultArray();
    Ref<const DetailArrayData> selectedArray() const { return selectedArray_; }
    Ref<DetailArrayData> selectedArray() { return selectedArray_; }
    /// Reorders, and raises nothing.
    void setSelectedArray(DetailArrayData* formation);
    /// The formation screen, as the player leaves it: lists elsewhere put the default formation's members first again.
    void selectDefaultArray();

    /// Drops the secretaries, the candidates and their cultivation; keeps the rest.
    void clear() override;

    int chiefSecreatryImageId = 0;
    std::vector<SimpleArrayData> arrayInfoList;

    /// For the business-soul screen, while it is shown.
    Signal<> poLiChanged;

    /// What the secretaries' screens keep here of the player's steps: the details' pick shown first, the learning
    /// screen's dropped proposal, and the formation screen's default dropped or restored. Each feature defines its own
    /// beside its screens (`view/secretary/SecretaryDetailsChoice.h`, `view/training/SecretaryTrainingChoice.h`,
    /// `view/formation/SecretaryFormationChoices.h`).
    class DetailsChoice;
    class TrainingChoice;
    class FormationChoices;

private:
    using Rank = std::tuple<bool, int, int>;  // in the formation, level, quality

    Rank rankOf(Long id) const;
    void sortHired();
    void sortCandidates();
    void announceIfChief(const SecretaryData& secretary);

    // The hired ones' order and the waiting proposals, which the screens' choices above change too.
    Roster<Long, SecretaryData> hired_;
    Roster<Long, SecretaryData> candidates_;
    std::vector<SecretaryInfoAdd> hireTerms_;
    std::map<Long, std::vector<DevelopTypeData>> options_;
    std::map<Long, Proportion> pending_;
    std::map<Long, int> morale_, firstStrike_;
    Held<DetailArrayData> defaultArray_, selectedArray_;  // the default also through the screens' choices above
};
