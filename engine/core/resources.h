#pragma once
// Named resources (animation controllers, materials, clips ...) that content registers and code
// loads by name. One registry per world.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace hp {

class Resources {
 public:
  template <class T>
  void add(const std::string& name, std::shared_ptr<T> resource) {
    entries_[Key{std::type_index(typeid(T)), name}] = std::move(resource);
  }
  /// The resource of that type and name, or null when there is none.
  template <class T>
  std::shared_ptr<T> load(const std::string& name) const {
    auto it = entries_.find(Key{std::type_index(typeid(T)), name});
    return it == entries_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  template <class T>
  bool contains(const std::string& name) const {
    return entries_.count(Key{std::type_index(typeid(T)), name}) != 0;
  }

 private:
  struct Key {
    std::type_index type;
    std::string name;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : name < o.name; }
  };
  std::map<Key, std::shared_ptr<void>> entries_;
};

}  // namespace hp
