#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>

namespace db {
class Connection;
}

namespace components {

// A component that could not be created: its message was shown and the program
// ends at once, without shutting down.
class CreationFailed : public std::runtime_error {
 public:
  explicit CreationFailed(const QString& progId)
      : std::runtime_error("Cannot create object " + progId.toStdString()), progId_(progId) {}
  const QString& progId() const { return progId_; }

 private:
  QString progId_;
};

// Creates the product-family components by ProgID. It starts with every ProgID
// of the station registered to its own class; a test replaces or removes one.
class ComponentFactory {
 public:
  template <class T>
  using Creator = std::function<std::unique_ptr<T>()>;

  // connection: the login component's connection, for the few components that
  // must have it when they are created; asked only then.
  explicit ComponentFactory(std::function<db::Connection&()> connection);
  ~ComponentFactory();

  template <class T>
  void Register(const QString& progId, Creator<T> creator) {
    entries_.insert(progId, Entry{std::type_index(typeid(T)),
                                  [creator = std::move(creator)]() -> void* { return creator().release(); }});
  }
  // The ProgID can no longer be created.
  void Unregister(const QString& progId) { entries_.remove(progId); }
  bool IsRegistered(const QString& progId) const { return entries_.contains(progId); }

  // The object of the ProgID; the server name is accepted and not used. An
  // unknown ProgID shows "Cannot create object <ProgID>. Register this DLL." and
  // throws CreationFailed.
  template <class T>
  std::unique_ptr<T> CreateComObject(const QString& progId, const QString& serverName = QString()) {
    const Entry& entry = find(progId, std::type_index(typeid(T)));
    std::unique_ptr<T> object(static_cast<T*>(entry.create()));
    created_ << progId;
    return object;
  }
  // The ProgIDs created so far, in order.
  const QStringList& created() const { return created_; }

  // Releases a shared object: nothing happens when it was never created (or is
  // already released); otherwise it is destroyed and the observer hears its name.
  template <class P>
  void Release(P& object, const QString& global) {
    if (!object) return;
    object.reset();
    if (releaseObserver_) releaseObserver_(global);
  }
  void setReleaseObserver(std::function<void(const QString& global)> observer) {
    releaseObserver_ = std::move(observer);
  }

 private:
  struct Entry {
    std::type_index type;
    std::function<void*()> create;
  };
  const Entry& find(const QString& progId, std::type_index type) const;

  QHash<QString, Entry> entries_;
  QStringList created_;
  std::function<void(const QString&)> releaseObserver_;
};

}  // namespace components
