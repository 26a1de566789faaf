#ifndef VORLEXA_BASETYPE_VXCHECKTIME_H
#define VORLEXA_BASETYPE_VXCHECKTIME_H

// A scoped timing probe: when enabled, logs "name : elapsed ms" as the scope ends.
class VXCheckTime {
public:
    VXCheckTime(const char* name, bool enabled);
    ~VXCheckTime();
    VXCheckTime(const VXCheckTime&) = delete;
    VXCheckTime& operator=(const VXCheckTime&) = delete;

    // Both forms cut the name to 127 characters.
    void setName(const char* format, ...) __attribute__((__format__(printf, 2, 3)));
    // Stores "prefix text", text formatted from format. A separate name from setName
    // keeps setName("%s", "x") from being read as a prefix and a format.
    void setNameWithPrefix(const char* prefix, const char* format, ...)
        __attribute__((__format__(printf, 3, 4)));

    const char* getName() const { return mName; }

private:
    static constexpr int NAME_CAPACITY = 128;

    char mName[NAME_CAPACITY];
    int mStartTime;  // milliseconds of the UTC day
    bool mEnabled;
};

#endif
