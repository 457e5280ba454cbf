/*
 * Declares the handlers that update the secretary model and refresh its screens.
 */
#pragma once

#include "net/message/s2c/SecretaryGCMessage.h"

/* The player's secretaries: the roster, the candidates for hire, development and certificates, and
   the certificates seen at another player's. */
struct SecretaryHandler {
    static void GC_SECRETARY_LIST(const gc::GC_SECRETARY_LIST& message);
    static void GC_SECRETARY_HIRED_LIST(const gc::GC_SECRETARY_HIRED_LIST& message);
    /* Covers hiring, dismissal and plain changes alike; the model tells them apart. */
    static void GC_SECRETARY_INFO(const gc::GC_SECRETARY_INFO& message);
    static void GC_SECRETARY_CAN_DEVELOP(const gc::GC_SECRETARY_CAN_DEVELOP& message);
    static void GC_SECRETARY_DEVELOP_TEMP(const gc::GC_SECRETARY_DEVELOP_TEMP& message);
    static void GC_SECRETARY_CERTIFICATE(const gc::GC_SECRETARY_CERTIFICATE& message);
    static void GC_SEE_OTHER_CERTIFICATE(const gc::GC_SEE_OTHER_CERTIFICATE& message);
    static void GC_SECRETARY_HIRED_LIST_ADD(const gc::GC_SECRETARY_HIRED_LIST_ADD& message);
};
