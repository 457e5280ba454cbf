/*
 * Destroys unheld objects late and lets others notice it. An object whose holders drop to zero is
 * queued once by `doom`, and `collect` deletes it between events unless a new `Ref` has taken it
 * meanwhile. Its destructor nulls the shared cell through which each `Lifeline` sees it, and
 * strikes it from the census.
 */
#include "platform/Ref.h"

#include <cxxabi.h>

#include <stdexcept>
#include <vector>

namespace {

std::vector<const Object*>& doomedObjects() {
    // Never destroyed: statics release their references while the process ends.
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

std::map<const Object*, const std::type_info*>& counted() {
    static auto* objects = new std::map<const Object*, const std::type_info*>;
    return *objects;
}

}  // namespace

Object::~Object() {
    --live_;
    if (Census::taking_) Census::forget(this);
    if (watched_) *watched_ = nullptr;
}

void Object::doom() const {
    if (std::exchange(doomed_, true)) return;
    doomedObjects().push_back(this);
}

void Object::collect() {
    auto& doomed = doomedObjects();
    // Runs until empty because deleting an object may release the last `Ref` to others: these join
    // the queue and go in the same call.
    while (!doomed.empty()) {
        const Object* object = doomed.back();
        doomed.pop_back();
        // An object that was taken up again before the event ended lives on.
        if (object->holders_ == 0) {
            delete object;
        } else {
            // Cleared so that the next fall to zero holders queues it again.
            object->doomed_ = false;
        }
    }
}

Lifeline::Lifeline(const Object* object) {
    if (!object) return;
    if (!object->watched_) object->watched_ = std::make_shared<const Object*>(object);
    watched_ = object->watched_;
}

void throwEmptyRef() { throw std::logic_error("Use of an empty reference"); }

void Census::note(const Object* object, const std::type_info& type) { counted()[object] = &type; }

void Census::forget(const Object* object) { counted().erase(object); }

std::map<std::string, int> Census::count() {
    std::map<std::string, int> counts;
    for (const auto& [object, type] : counted()) {
        int status = 0;
        char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
        ++counts[status == 0 ? name : type->name()];
        std::free(name);
    }
    return counts;
}
