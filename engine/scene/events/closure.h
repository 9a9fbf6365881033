#pragma once
// A plain function with its user data, called with the user data first.

template <typename Signature>
struct Closure;

template <typename R, typename... Args>
struct Closure<R(Args...)> {
    using Function = R (*)(void* userData, Args...);

    void* userData = nullptr;
    Function function = nullptr;

    explicit operator bool() const { return function != nullptr; }
    R operator()(Args... args) const { return function(userData, args...); }

    // A closure that calls a member function on `object`.
    template <auto Method, typename T>
    static Closure bind(T* object)
    {
        return {object, [](void* self, Args... args) -> R { return (static_cast<T*>(self)->*Method)(args...); }};
    }
};
