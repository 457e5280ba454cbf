/*
 * Lays out a secretary for four message forms; three share one long prefix and differ only in
 * their tails, so a change to the prefix shifts all three.
 */
#include "net/message/data/SecretaryData.h"

void SecretaryData::wireUpToSkillName(Wire& io) {
    // `confidenceAdded` really does stand apart from the other two additions.
    io(id, secretaryPhotoId, negotiation, refute, confidence, negotiationAdded, refuteAdded, nature, name, templateId,
       confidenceAdded, isMaxnegotiationAdded, isMaxrefuteAdded, isMaxconfidenceAdded, level, exp, expMax, costMoney,
       requireHonor, skillName);
}

void SecretaryData::wire(Wire& io) {
    wireUpToSkillName(io);
    io(skillDesc, isHired, isCanHired, isFirst, neverHired);
}

void SecretaryData::wireCandidate(Wire& io) {
    wireUpToSkillName(io);
    io(skillDesc, isHired, isCanHired, neverHired);
}

// Filling leaves `skillDesc` as it was, so a reused object keeps its old text.
void SecretaryData::wireVisited(Wire& io) {
    wireUpToSkillName(io);
    io(isHired, isCanHired, isFirst, neverHired);
}

void SecretaryData::wireTemplate(Wire& io) { io(templateId, secretaryPhotoId, name); }
