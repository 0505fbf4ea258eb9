#pragma once
// Ordered multicast callbacks. Subscribing appends; unsubscribing removes the last matching
// handler; raising calls a snapshot, so handlers may (un)subscribe while it runs and only later
// raises see the change.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace hp {

template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;
  using SubscriptionId = std::uint64_t;

  /// A handler identified by an object and one of its member functions. A scene object or
  /// component that is destroyed without unsubscribing is simply not called any more.
  template <class T>
  void subscribe(T* object, void (T::*method)(Args...)) {
    std::shared_ptr<const bool> alive;
    if constexpr (std::is_base_of_v<Object, T>) {
      if (object) alive = static_cast<const Object*>(object)->lifeToken();
    }
    add(
        object, methodKey(method), [object, method](Args... args) { (object->*method)(args...); }, std::move(alive));
  }
  template <class T>
  void unsubscribe(T* object, void (T::*method)(Args...)) {
    remove(object, methodKey(method));
  }

  /// A free function handler, identified by its address.
  template <class F>
  requires std::is_same_v<F, void (*)(Args...)>
  void subscribe(F function) { add(reinterpret_cast<const void*>(function), {}, function); }
  template <class F>
  requires std::is_same_v<F, void (*)(Args...)>
  void unsubscribe(F function) { remove(reinterpret_cast<const void*>(function), {}); }

  /// Any callable, identified by the returned id (or by an owner key for unsubscribeAll).
  SubscriptionId subscribe(Function function, const void* owner = nullptr) {
    MethodKey key{};
    const SubscriptionId id = nextId_++;
    std::memcpy(key.data(), &id, sizeof(id));
    add(owner, key, std::move(function));
    return id;
  }
  void unsubscribe(SubscriptionId id) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      SubscriptionId stored = 0;
      std::memcpy(&stored, (*it)->method.data(), sizeof(stored));
      if (stored == id && !(*it)->isMember) {
        handlers_.erase(std::next(it).base());
        return;
      }
    }
  }
  /// Removes every handler registered with `owner` (as object or owner key).
  void unsubscribeAll(const void* owner) {
    std::erase_if(handlers_, [owner](const auto& h) { return h->target == owner; });
  }

  void raise(Args... args) const {
    if (handlers_.empty()) return;
    const auto snapshot = handlers_;
    for (const auto& handler : snapshot) {
      if (handler->alive && !*handler->alive) continue;
      handler->function(args...);
    }
  }
  void operator()(Args... args) const { raise(args...); }

  std::size_t size() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }
  void clear() { handlers_.clear(); }

 private:
  using MethodKey = std::array<unsigned char, 32>;
  struct Handler {
    const void* target;
    MethodKey method;
    bool isMember;
    Function function;
    std::shared_ptr<const bool> alive;  // the subscriber's life, when it is a scene object
  };

  template <class M>
  static MethodKey methodKey(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    key[31] = 1;  // distinguishes member keys from id keys
    return key;
  }

  void add(const void* target, const MethodKey& key, Function function, std::shared_ptr<const bool> alive = {}) {
    // Subscriptions of destroyed objects go as new ones come, so they never pile up (and a new
    // object at a dead one's address is never mistaken for it).
    std::erase_if(handlers_, [](const auto& h) { return h->alive && !*h->alive; });
    handlers_.push_back(
        std::make_shared<const Handler>(Handler{target, key, key[31] == 1, std::move(function), std::move(alive)}));
  }
  void remove(const void* target, const MethodKey& key) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if ((*it)->target == target && (*it)->method == key) {
        handlers_.erase(std::next(it).base());
        return;
      }
    }
  }

  std::vector<std::shared_ptr<const Handler>> handlers_;
  SubscriptionId nextId_ = 1;
};

}  // namespace hp
