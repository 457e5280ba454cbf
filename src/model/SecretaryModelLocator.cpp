/*
 * Orders the hired secretaries by the selected formation and the candidates by quality, and keeps
 * the default formation beside the selected one. Sorting and telling are separate steps: selecting
 * a formation sorts without an event, while changing the default raises the event without sorting.
 * The default affects the order only once it is also selected.
 */
#include "model/SecretaryModelLocator.h"

#include "shell/events/HudEvents.h"
#include "shell/events/SecretaryEvents.h"

void SecretaryModelLocator::setSecretaryList(const std::vector<Ref<SecretaryData>>& secretaries) {
    hired_.clear();
    for (const auto& secretary : secretaries) {
        hired_.put(secretary->id, secretary);
        // Goes out in the middle of loading: later secretaries are not held yet and the list is
        // unsorted. Listeners that need the whole list wait for the sort event below.
        announceIfChief(*secretary);
    }
    sortHired();
    NResponder::dispatch(ApplicationCMD::SECRETARY_SORT_CHANGED);
}

SecretaryModelLocator::Change SecretaryModelLocator::setOneSecretary(SecretaryData* secretary) {
    // Has to be read before `put`, after which a new secretary would count as held.
    const bool held = hired_.records().contains(secretary->id);
    if (secretary->isHired) {
        hired_.put(secretary->id, secretary);
        sortHired();
        // Returns before the chief check, so `chiefSecreatryImageId` is unchanged for an added
        // secretary.
        if (!held) return Change::Added;
        announceIfChief(*secretary);
    } else if (held) {
        delOneSecretary(secretary->id);
        return Change::Removed;
    }
    // Reached after a replacement, and also for a secretary who is neither hired nor held, when
    // the list is as before.
    NResponder::dispatch(ApplicationCMD::SECRETARY_SORT_CHANGED);
    return Change::Neither;
}

void SecretaryModelLocator::announceIfChief(const SecretaryData& secretary) {
    if (secretary.isFirst != 1) return;
    chiefSecreatryImageId = secretary.secretaryPhotoId;
    NResponder::dispatch(ApplicationCMD::MAIN_UI_SECRETARY_BODY_CHANGE, secretary.secretaryPhotoId, secretary.id);
}

Ref<const SecretaryData> SecretaryModelLocator::getSecretaryData(int position) const {
    if (position < 0 || position >= hired_.size()) return nullptr;
    return hired_.find(hired_.ids()[position]);
}

Ref<SecretaryData> SecretaryModelLocator::getSecretaryData(int position) {
    if (position < 0 || position >= hired_.size()) return nullptr;
    return hired_.find(hired_.ids()[position]);
}

// An empty id matches nobody and gives 0 too, so the result alone does not tell the first place
// from a miss.
int SecretaryModelLocator::getSecretaryIdListIndex(std::optional<Long> id) const {
    const auto& ids = hired_.ids();
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? 0 : int(found - ids.begin());
}

// Tuples compare from the left, so a member of level 5 (true, 5, 1) stands before an outsider of
// level 90 (false, 90, 4). Without a selected formation all ranks are equal, and the stable sort
// moves nothing.
SecretaryModelLocator::Rank SecretaryModelLocator::rankOf(Long id) const {
    if (!selectedArray_) return {};
    const auto& members = selectedArray_->secretaryIdList;
    const bool isMember = std::find(members.begin(), members.end(), id) != members.end();
    const auto secretary = hired_.find(id);
    return secretary ? Rank(isMember, secretary->level, secretary->nature) : Rank(isMember, 0, 0);
}

void SecretaryModelLocator::sortHired() {
    hired_.sortDescending([this](const SecretaryData& secretary) { return rankOf(secretary.id); });
}

void SecretaryModelLocator::setSecretaryHireList(const std::vector<Ref<SecretaryData>>& candidates) {
    candidates_.clear();
    for (const auto& candidate : candidates) candidates_.put(candidate->id, candidate);
    sortCandidates();
}

void SecretaryModelLocator::setOneHireSecretary(SecretaryData* candidate) {
    candidates_.put(candidate->id, candidate);
    sortCandidates();
}

void SecretaryModelLocator::sortCandidates() {
    candidates_.sortDescending([](const SecretaryData& candidate) { return candidate.nature; });
}

// The first terms with the id decide; a candidate without terms cannot be hired.
bool SecretaryModelLocator::canHire(Long id) const {
    for (const auto& terms : hireTerms_) {
        if (terms.id == id) return terms.canHired == 1;
    }
    return false;
}

void SecretaryModelLocator::setSecretaryPoLi(Long id, int value) {
    morale_[id] = value;
    poLiChanged.emit();
}

void SecretaryModelLocator::setSecretaryXianGong(Long id, int value) {
    firstStrike_[id] = value;
    NResponder::dispatch(ApplicationCMD::SECRETARY_REFURESH_XIANGONG);
}

void SecretaryModelLocator::setArrays(const std::vector<SimpleArrayData>& formations,
                                      const Ref<DetailArrayData>& shown) {
    arrayInfoList = formations;
    // Comes first because it sorts: the events raised below then find the new order.
    setSelectedArray(shown);
    // Emptying the default lets the next line fill it. A formation marked as default thus raises
    // the event twice, the first time with no default; an unmarked one raises nothing while a
    // default is held.
    if (shown && shown->isDefault != 0) setDefaultArray(nullptr);
    if (!defaultArray_) setDefaultArray(shown);
}

void SecretaryModelLocator::setDefaultArray(DetailArrayData* formation) {
    defaultArray_ = formation;
    NResponder::dispatch(ApplicationCMD::SECRETARY_SORT_CHANGED);
}

void SecretaryModelLocator::setSelectedArray(DetailArrayData* formation) {
    selectedArray_ = formation;
    sortHired();
}

void SecretaryModelLocator::dropDefaultArray() {
    defaultArray_ = nullptr;
    NResponder::dispatch(ApplicationCMD::SECRETARY_SORT_CHANGED);
}

void SecretaryModelLocator::selectDefaultArray() {
    // With no default the selection becomes empty too, and the sort leaves the order alone.
    selectedArray_ = defaultArray_;
    sortHired();
}

// The selected formation stays, so the next list of secretaries is sorted by it until another is
// selected.
void SecretaryModelLocator::clear() {
    hired_.clear();
    candidates_.clear();
    options_.clear();
    pending_.clear();
}
