// Contacts between the colliders of a moving object and all others.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Collider;

// A component that also derives from this hears the contacts of its object's colliders, in the
// physics step. A contact that ends because a collider was switched off sends no exit.
class ContactHandler {
 public:
  virtual ~ContactHandler() = default;

  // At least one of the two colliders is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // Both are solid.
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}
};

// Marks an object that moves, by whatever means. Two colliders make contact only when the object
// of at least one has a body.
class Body : public Component {
 public:
  static void Describe(Type<Body>& type);

  // Also meets the triggers it passed between two steps, so a fast tween cannot jump a thin one.
  bool continuous = false;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  struct Contact {
    Ref<Collider> mine, other;
    int myActivation = 0, otherActivation = 0;
    bool solid = false;

    bool operator==(const Contact&) const = default;
    // False once either collider has been switched off, however briefly.
    bool Current() const;
    void Tell(void (ContactHandler::*event)(Collider&)) const;
  };

  void Step();
  void PushOut(const Collider& mine, Vec2 travelled);
  void FindContacts(Collider& mine, Vec2 travelled, std::vector<Contact>& found) const;

  std::vector<Contact> contacts_;
  std::optional<Vec2> lastPosition_;
};

}  // namespace engine
