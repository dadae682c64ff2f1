// Tells the scene about the trigger contacts that started in the dispatcher's latest pass.
#pragma once

class btDispatcher;

namespace tf {

class ContactTracker;
class Scene;

// Tells the scene about the trigger contacts that started in the dispatcher's latest pass, in
// the order of the members' numbers so every run tells them alike. Each trigger side of a pair
// hears of the other; a pair of two solid colliders is never told.
void deliverTriggerStarts(btDispatcher& dispatcher, ContactTracker& tracker, Scene& scene);

} // namespace tf
