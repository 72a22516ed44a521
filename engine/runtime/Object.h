#pragma once
// Base of everything that lives in a scene. Each object owns a life token; weak handles (Ref) watch
// it, so a handle to a destroyed object reads as empty instead of dangling.
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int GetInstanceID() const { return instanceId_; }

    // False once Destroy has been asked for; the object itself goes at the end of the frame.
    bool IsAlive() const { return life_ != nullptr && !destroyRequested_; }
    bool IsDestroyRequested() const { return destroyRequested_; }
    std::weak_ptr<void> LifeToken() const { return life_; }

    // Deferred destruction, as scenes expect: the object keeps working until the frame ends.
    static void Destroy(Object* object);
    static void Destroy(Object* object, float delaySeconds);

protected:
    friend class Runtime;
    friend struct RuntimeInternals;
    void EndLife() { life_.reset(); }
    std::string name_;
    std::shared_ptr<void> life_;
    bool destroyRequested_ = false;

private:
    int instanceId_;
};

}  // namespace engine
