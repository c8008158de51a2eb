/*
 * Pushes a moving object out of the solids it has run into, then finds what its colliders touch
 * and tells the contact handlers what began, lasts or ended. A step measures the travel since the
 * last one, pushes, gathers contacts, compares them with the previous list and only then sends
 * events. The contacts and the position left by the push carry over from step to step, and
 * disabling the body drops them.
 */
#include "engine/physics/body.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

// Solids this close still touch, so that resting against a wall is one unbroken contact.
constexpr float kSkin = 0.01f;
constexpr int kMostSweepSamples = 64;

// `Object::GetAll` without the allocation.
template <class T>
Scratch<Ref<T>> ComponentsOf(const Object& object) {
  Scratch<Ref<T>> found;
  for (const auto& component : object.Components()) {
    if (const Ref<T> one = Ref<Component>(component.get()).As<T>()) found.push_back(one);
  }
  return found;
}

// A body that is switched off does not count: its step returns early, so it would not tell its own
// side.
bool HasBody(const Collider& collider) {
  const Ref<Body> body = collider.Get<Body>();
  return body && body->ActiveAndEnabled();
}

Vec2 PushFrom(const Collider& solid, const Shape& shape) {
  return solid.keepsInside ? shape.PushInto(solid.WorldShape())
                           : shape.PushOutOf(solid.WorldShape());
}

// Tests the shape where it is and at overlapping places back along the way it came.
bool Swept(const Shape& shape, Vec2 travelled, const Shape& other) {
  if (shape.Overlaps(other)) return true;
  const Vec2 size = shape.Bounds().Size();
  // The lower bound keeps a shape without thickness from dividing by zero. A 1 by 1 box that
  // travelled 2 has stride 0.5 and 4 samples, tested at 1/5 to 4/5 of the way back.
  const float stride = std::max(std::min(size.x, size.y) / 2, kSkin);
  const int samples = std::min(static_cast<int>(travelled.Length() / stride), kMostSweepSamples);
  for (int i = 1; i <= samples; ++i) {
    const float back = static_cast<float>(i) / static_cast<float>(samples + 1);
    if (shape.Moved(travelled * -back).Overlaps(other)) return true;
  }
  return false;
}

}  // namespace

void Body::Describe(Type<Body>& type) {
  type.Extends<Component>().Field("continuous", &Body::continuous);
}

void Body::WhenEnabled() { ListenWhileEnabled(Frame::On(Phase::Physics), &Body::Step); }

// Without the reset, the first step after enabling would take any move made meanwhile for travel
// and sweep or rub along it.
void Body::WhenDisabled() {
  contacts_.clear();
  lastPosition_.reset();
}

void Body::Step() {
  if (!ActiveAndEnabled()) return;
  const Vec2 position = Owner().Position().xy();
  const Vec2 travelled = position - lastPosition_.value_or(position);
  Scratch<Contact> found;
  for (const Ref<Collider>& mine : ComponentsOf<Collider>(Owner())) {
    if (!mine->ActiveAndEnabled()) continue;
    if (!mine->isTrigger) PushOut(*mine, travelled);
    // Zero travel gives `Swept` no samples, so just the present place is tested.
    FindContacts(*mine, continuous ? travelled : Vec2{}, found);
  }
  lastPosition_ = Owner().Position().xy();

  // Handlers may disable this body, which clears `contacts_`, so the events below walk local
  // copies.
  const Scratch<Contact> before(contacts_);
  contacts_ = found;
  for (const Contact& contact : before) {
    if (std::find(found.begin(), found.end(), contact) != found.end()) continue;
    contact.Tell(contact.solid ? &ContactHandler::OnCollisionExit : &ContactHandler::OnTriggerExit);
  }
  for (const Contact& contact : found) {
    // Equality includes the activation counts, so a collider switched off and on between steps
    // makes a new contact and enters again. A new trigger contact gets its enter and its first
    // stay in the same step.
    if (std::find(before.begin(), before.end(), contact) == before.end()) {
      contact.Tell(contact.solid ? &ContactHandler::OnCollisionEnter
                                 : &ContactHandler::OnTriggerEnter);
    }
    if (!contact.solid) contact.Tell(&ContactHandler::OnTriggerStay);
  }
}

void Body::PushOut(const Collider& mine, Vec2 travelled) {
  const auto pushOnce = [&] {
    bool pushed = false;
    for (const Collider* solid : Collider::All()) {
      if (solid->isTrigger || &solid->Owner() == &Owner()) continue;
      // The shape is computed anew for each solid because an earlier push may have moved the
      // owner.
      const Vec2 push = PushFrom(*solid, mine.WorldShape());
      if (push == Vec2{}) continue;
      const Vec2 normal = push.Normalized();
      const Vec2 slide = travelled - normal * Dot(travelled, normal);
      // Friction takes back part of the slide but never reverses it. With travel (3, -1), push (0,
      // 1) and friction 0.5, the slide is (3, 0) and the drag 0.5, so the object moves by (-0.5,
      // 1).
      const float drag = std::min(slide.Length(), solid->material.friction * push.Length());
      Owner().SetPosition(Owner().Position() + Vec3(push - slide.Normalized() * drag));
      pushed = true;
    }
    return pushed;
  };
  for (int pass = 0; pass < 2; ++pass) {
    if (!pushOnce()) return;
  }
  // Still wedged between two solids, as in a gap too narrow to pass: take the step back.
  if (pushOnce() && lastPosition_) Owner().SetPosition({*lastPosition_, Owner().Position().z});
}

void Body::FindContacts(Collider& mine, Vec2 travelled, std::vector<Contact>& found) const {
  const Shape shape = mine.WorldShape();
  for (Collider* other : Collider::All()) {
    if (&other->Owner() == &Owner()) continue;
    const bool solid = !mine.isTrigger && !other->isTrigger;
    // Solids are tested by push, not overlap, because a `keepsInside` collider is touched by
    // crossing its outline, not by being within it.
    if (solid ? PushFrom(*other, shape.Grown(kSkin)) != Vec2{}
              : Swept(shape, travelled, other->WorldShape())) {
      found.push_back({&mine, other, mine.Activation(), other->Activation(), solid});
    }
  }
}

bool Body::Contact::Current() const {
  return mine && mine->ActiveAndEnabled() && mine->Activation() == myActivation && other &&
         other->ActiveAndEnabled() && other->Activation() == otherActivation;
}

void Body::Contact::Tell(void (ContactHandler::*event)(Collider&)) const {
  const auto tell = [&](const Ref<Collider>& listener, const Ref<Collider>& about) {
    for (const Ref<ContactHandler>& handler : ComponentsOf<ContactHandler>(listener->Owner())) {
      // Checked before each handler, since the one before may have switched a collider off.
      if (Current()) Guarded([&] { (*handler.*event)(*about); });
    }
  };
  if (Current()) tell(mine, other);
  // Another body tells its own side.
  if (Current() && !HasBody(*other)) tell(other, mine);
}

}  // namespace engine
