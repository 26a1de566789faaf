// The asset manager read through a real host AssetManager in an embedded JVM,
// over a temporary asset root.
#include <android/asset_manager.h>
#include <android/asset_manager_jni.h>

#include "VXJvmFixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using VorlexaTest::JvmFixture;

// Since 7 is odd, the byte values repeat only every 256 positions: byte 36 is 255 and byte 37
// wraps to 6. A read that starts at a wrong offset therefore shows, unless it is off by a multiple
// of 256.
std::vector<unsigned char> patternBytes(size_t size) {
    std::vector<unsigned char> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    return bytes;
}

// The stream closes when the function returns, so the bytes are on file before a test opens it. An
// empty vector still creates the file, with length 0.
void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// base/x and base/secret sit beside the root, so a name that escaped the root
// would find them.
class AssetManagerTest : public JvmFixture {
protected:
    void SetUp() override {
        JvmFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code below would go on to use a JVM that may not have started.
        if (HasFatalFailure()) return;
        // A writable array, not a pointer to a literal: mkdtemp replaces the X's in place with the
        // name it made.
        char pattern[] = "/tmp/vxassets.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // Set only once the directory exists; until then mBase stays empty, which tells TearDown
        // that there is nothing to remove.
        mBase = pattern;
        mRoot = mBase + "/root";
        ASSERT_EQ(mkdir(mRoot.c_str(), 0700), 0);
        ASSERT_EQ(mkdir((mRoot + "/a").c_str(), 0700), 0);
        ASSERT_EQ(mkdir((mRoot + "/models").c_str(), 0700), 0);
        writeFile(mBase + "/secret", patternBytes(16));
        writeFile(mBase + "/x", patternBytes(16));
        writeFile(mRoot + "/x", patternBytes(16));
        writeFile(mRoot + "/models/page.bin", patternBytes(1000));
        writeFile(mRoot + "/empty", {});
        writeFile(mRoot + "/..dots", patternBytes(5));
        // The bytes a Java "x\0.bin" arrives as: refused although the file exists.
        writeFile(mRoot + "/x\xC0\x80.bin", patternBytes(5));
        // A plain open of a FIFO for reading waits for a writer, and none ever comes here, so an
        // implementation that opened it that way would hang the test instead of failing it.
        ASSERT_EQ(mkfifo((mRoot + "/pipe").c_str(), 0600), 0);
        // Sparse: just past the bound without writing 256 MiB.
        const int fd = open((mRoot + "/huge").c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        // 256 << 20 is 268435456, so the file is 268435457 bytes long, a single byte over the
        // bound.
        ASSERT_EQ(ftruncate(fd, (off_t{256} << 20) + 1), 0);
        close(fd);

        mManagerClass = findClass("android/content/res/AssetManager");
        ASSERT_NE(mManagerClass, nullptr);
        mConstructor = env()->GetMethodID(mManagerClass, "<init>", "(Ljava/lang/String;)V");
        // A constructor that is not found leaves an exception pending, and most JNI calls are not
        // allowed in that state, so this is checked before the first manager is built.
        ASSERT_TRUE(noPendingException("AssetManager(String)"));
        mManager = nativeManager(mRoot);
        ASSERT_NE(mManager, nullptr);
    }

    // Runs even when SetUp stopped at a failed assertion, so it must cope with a tree that is half
    // built or absent. rm removes the symbolic links themselves and does not follow them out of
    // the tree.
    void TearDown() override {
        if (!mBase.empty()) {
            const std::string command = "rm -rf '" + mBase + "'";
            EXPECT_EQ(std::system(command.c_str()), 0);
        }
        JvmFixture::TearDown();
    }

    // Returns a local reference that the caller has to delete. If the Java constructor throws,
    // NewObject gives null, and that null is returned.
    jobject newManager(const std::string& root) {
        jstring path = env()->NewStringUTF(root.c_str());
        jobject manager = env()->NewObject(mManagerClass, mConstructor, path);
        noPendingException("new AssetManager");
        env()->DeleteLocalRef(path);
        return manager;
    }

    // Drops the Java object before returning, so each test that uses the result relies on the
    // native manager living on without it. A null from newManager comes out as null here too,
    // which SetUp asserts against.
    AAssetManager* nativeManager(const std::string& root) {
        jobject manager = newManager(root);
        AAssetManager* native = AAssetManager_fromJava(env(), manager);
        env()->DeleteLocalRef(manager);
        return native;
    }

    std::string mBase;
    std::string mRoot;
    jclass mManagerClass = nullptr;
    jmethodID mConstructor = nullptr;
    AAssetManager* mManager = nullptr;  // of mRoot
};

TEST_F(AssetManagerTest, OpenReadsTheWholeFileWithLengths) {
    const std::vector<unsigned char> expected = patternBytes(1000);
    // The mode is only a hint about the access pattern: lengths and contents must be the same for
    // all four.
    for (int mode : {AASSET_MODE_UNKNOWN, AASSET_MODE_RANDOM, AASSET_MODE_STREAMING, AASSET_MODE_BUFFER}) {
        SCOPED_TRACE(mode);
        AAsset* asset = AAssetManager_open(mManager, "models/page.bin", mode);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(AAsset_getLength(asset), 1000);
        EXPECT_EQ(AAsset_getLength64(asset), 1000);
        // Nothing has been read yet, so what remains equals the whole length.
        EXPECT_EQ(AAsset_getRemainingLength(asset), 1000);
        EXPECT_EQ(AAsset_getRemainingLength64(asset), 1000);
        const void* buffer = AAsset_getBuffer(asset);
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(std::memcmp(buffer, expected.data(), expected.size()), 0);
        AAsset_close(asset);
    }
}

TEST_F(AssetManagerTest, ReadAndSeekMoveThroughTheAsset) {
    AAsset* asset = AAssetManager_open(mManager, "models/page.bin", AASSET_MODE_STREAMING);
    ASSERT_NE(asset, nullptr);
    const std::vector<unsigned char> expected = patternBytes(1000);

    unsigned char chunk[300];
    ASSERT_EQ(AAsset_read(asset, chunk, sizeof chunk), 300);
    EXPECT_EQ(std::memcmp(chunk, expected.data(), 300), 0);
    EXPECT_EQ(AAsset_getRemainingLength(asset), 700);
    EXPECT_EQ(AAsset_getLength(asset), 1000) << "the length does not shrink as it is read";

    // The position goes from 300 to 400 here, to 410 after the ten-byte read, to 995 with the seek
    // from the end, and to 1000 after the short read of 5 bytes.
    EXPECT_EQ(AAsset_seek(asset, 100, SEEK_CUR), 400);
    ASSERT_EQ(AAsset_read(asset, chunk, 10), 10);
    EXPECT_EQ(std::memcmp(chunk, expected.data() + 400, 10), 0);
    EXPECT_EQ(AAsset_seek64(asset, -5, SEEK_END), 995);
    EXPECT_EQ(AAsset_read(asset, chunk, sizeof chunk), 5) << "a read stops at the end";
    EXPECT_EQ(AAsset_read(asset, chunk, sizeof chunk), 0);
    EXPECT_EQ(AAsset_getRemainingLength64(asset), 0);

    // Out of range: refused, position kept.
    EXPECT_EQ(AAsset_seek(asset, -1, SEEK_SET), -1);
    EXPECT_EQ(AAsset_seek(asset, 1, SEEK_END), -1);
    // 42 is none of SEEK_SET, SEEK_CUR and SEEK_END.
    EXPECT_EQ(AAsset_seek(asset, 0, 42), -1);
    // Still at 1000, the end: a refused seek that had moved the position would leave a different
    // remainder.
    EXPECT_EQ(AAsset_getRemainingLength(asset), 0);
    EXPECT_EQ(AAsset_seek(asset, 0, SEEK_SET), 0);
    EXPECT_EQ(AAsset_getRemainingLength(asset), 1000);
    AAsset_close(asset);
}

TEST_F(AssetManagerTest, EmptyFileHasABufferOfNoBytes) {
    AAsset* asset = AAssetManager_open(mManager, "empty", AASSET_MODE_BUFFER);
    ASSERT_NE(asset, nullptr);
    // Null is the sign of failure, so an empty file needs a non-null pointer to be told apart from
    // one that could not be read.
    EXPECT_NE(AAsset_getBuffer(asset), nullptr);
    EXPECT_EQ(AAsset_getLength(asset), 0);
    unsigned char byte;
    // 0 means the end was reached; an error would be -1.
    EXPECT_EQ(AAsset_read(asset, &byte, 1), 0);
    AAsset_close(asset);
}

TEST_F(AssetManagerTest, NamesThatLeaveTheRootOrNameNoFileAreRefused) {
    struct Row {
        const char* why;
        const char* name;
    };
    // Where a row climbs out, its target really exists: "a/../../secret" goes into a, back to the
    // root, then up to base/secret. A null result thus comes from the refusal and not from a
    // missing file.
    const Row rows[] = {
        {"absolute name", "/etc/passwd"},
        {"absolute name of a real asset", "/x"},
        {"parent of the root", "../x"},
        {"climbs out through a real directory", "a/../../secret"},
        {"climbs out beside the root", "a/../../x"},
        {"parent component at the end", "a/.."},
        {"bare parent", ".."},
        {"empty name", ""},
        {"null name", nullptr},
        {"missing file", "models/missing.bin"},
        {"directory", "models"},
        {"fifo", "pipe"},
        {"file over 256 MiB", "huge"},
        {"Java NUL in modified UTF-8", "x\xC0\x80.bin"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        AAsset* asset = AAssetManager_open(mManager, row.name, AASSET_MODE_UNKNOWN);
        EXPECT_EQ(asset, nullptr);
        // Usually closes null, which must do nothing; if a name was wrongly opened, the asset is
        // still released before the next row.
        AAsset_close(asset);
    }
    // Not over-refusing: dots inside a name and a doubled slash are fine.
    for (const char* name : {"..dots", "models//page.bin", "./x"}) {
        SCOPED_TRACE(name);
        AAsset* asset = AAssetManager_open(mManager, name, AASSET_MODE_UNKNOWN);
        EXPECT_NE(asset, nullptr);
        AAsset_close(asset);
    }
}

// Links are resolved for real: one that leads out of the root, however it is
// spelled and wherever it sits, opens nothing; one that stays inside is followed.
TEST_F(AssetManagerTest, SymbolicLinksOpenOnlyWhatLiesInsideTheRoot) {
    ASSERT_EQ(mkdir((mBase + "/outside").c_str(), 0700), 0);
    writeFile(mBase + "/outside/model.bin", patternBytes(16));
    ASSERT_EQ(mkfifo((mBase + "/outside/pipe").c_str(), 0600), 0);
    struct Link {
        const char* name;  // under the root
        std::string target;
    };
    // A relative target counts from the directory that holds the link, not from the root: a/deep
    // starts in root/a, so its two parent steps reach the base directory and then
    // outside/model.bin.
    const Link links[] = {
        {"up", "../secret"},
        {"absolute", mBase + "/secret"},
        {"outdir", "../outside"},
        {"outdirAbsolute", mBase + "/outside"},
        {"a/deep", "../../outside/model.bin"},
        {"hop", "up"},
        {"outpipe", mBase + "/outside/pipe"},
        {"device", "/dev/zero"},
        {"alias", "x"},
        {"aliasAbsolute", mRoot + "/x"},
        {"modelsLink", "models"},
        {"a/back", "../models/page.bin"},
        {"rootLink", "."},
        {"hopInside", "alias"},
    };
    // symlink does not look at its target, so links to other links can be made in any order.
    for (const Link& link : links) {
        ASSERT_EQ(symlink(link.target.c_str(), (mRoot + "/" + link.name).c_str()), 0) << link.name;
    }
    struct Row {
        const char* why;
        const char* name;
        off_t length;  // -1: refused
    };
    const Row rows[] = {
        {"relative link to a file beside the root", "up", -1},
        {"absolute link to a file beside the root", "absolute", -1},
        {"relative link to a directory outside", "outdir/model.bin", -1},
        {"absolute link to a directory outside", "outdirAbsolute/model.bin", -1},
        {"link in a subdirectory climbing out", "a/deep", -1},
        {"link to a link that leads out", "hop", -1},
        {"link to a FIFO outside (must not block)", "outpipe", -1},
        {"link to a device", "device", -1},
        {"relative link to a file inside", "alias", 16},
        {"absolute link to a file inside", "aliasAbsolute", 16},
        {"link to a directory inside", "modelsLink/page.bin", 1000},
        {"link in a subdirectory to a file inside", "a/back", 1000},
        {"link to the root itself", "rootLink/x", 16},
        {"link to a link inside", "hopInside", 16},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        AAsset* asset = AAssetManager_open(mManager, row.name, AASSET_MODE_UNKNOWN);
        // A refusal becomes -1 to match the table. A link that wrongly opened base/secret would
        // give 16 and fail its row.
        EXPECT_EQ(asset != nullptr ? AAsset_getLength(asset) : -1, row.length);
        AAsset_close(asset);
    }

    // A root named through a link is the directory it names.
    const std::string linkedRoot = mBase + "/rootAlias";
    ASSERT_EQ(symlink(mRoot.c_str(), linkedRoot.c_str()), 0);
    // The trailing slash checks a second spelling of the root along with the link.
    AAssetManager* manager = nativeManager(linkedRoot + "/");
    ASSERT_NE(manager, nullptr);
    for (const char* name : {"models/page.bin", "alias", "up"}) {
        SCOPED_TRACE(std::string("through the linked root: ") + name);
        AAsset* asset = AAssetManager_open(manager, name, AASSET_MODE_UNKNOWN);
        // "up" leads to base/secret, which stays outside however the root itself was reached.
        EXPECT_EQ(asset != nullptr, std::string(name) != "up");
        AAsset_close(asset);
    }
}

TEST_F(AssetManagerTest, JavaNameWithEmbeddedNulIsRefused) {
    // "x\0.bin" from Java, read as the engine reads names.
    const jchar chars[] = {'x', 0, '.', 'b', 'i', 'n'};
    // The length is passed explicitly because the second character is zero and cannot serve as a
    // terminator.
    jstring name = env()->NewString(chars, 6);
    ASSERT_NE(name, nullptr);
    const char* utf = env()->GetStringUTFChars(name, nullptr);
    ASSERT_NE(utf, nullptr);
    // JNI encodes the zero as the two bytes C0 80, so utf holds seven bytes and does not end after
    // "x". SetUp made a file of exactly that name, so null here is a refusal.
    EXPECT_EQ(AAssetManager_open(mManager, utf, AASSET_MODE_UNKNOWN), nullptr);
    env()->ReleaseStringUTFChars(name, utf);
}

TEST_F(AssetManagerTest, ManagerOutlivesItsJavaObject) {
    // The Java AssetManager of SetUp is unreachable (its local reference was
    // deleted there); collect it before using the native manager.
    jclass system = findClass("java/lang/System");
    ASSERT_NE(system, nullptr);
    env()->CallStaticVoidMethod(system, env()->GetStaticMethodID(system, "gc", "()V"));
    ASSERT_TRUE(noPendingException("System.gc"));

    AAsset* asset = AAssetManager_open(mManager, "x", AASSET_MODE_UNKNOWN);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(AAsset_getLength(asset), 16);
    AAsset_close(asset);

    // This call builds a second Java object for the same root, yet the native pointer must be the
    // one SetUp got.
    EXPECT_EQ(nativeManager(mRoot), mManager) << "one native manager per root";
    AAssetManager* other = nativeManager(mBase);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, mManager);
    // The same file that mManager must refuse lies inside this manager's root, so here it opens.
    asset = AAssetManager_open(other, "secret", AASSET_MODE_UNKNOWN);
    EXPECT_NE(asset, nullptr) << "each manager reads its own root";
    AAsset_close(asset);
}

TEST_F(AssetManagerTest, MissingOrWrongArgumentsGiveNothing) {
    jobject manager = newManager(mRoot);
    // A valid reference of the wrong class, unlike the null cases above it.
    jstring notAManager = env()->NewStringUTF("not an asset manager");
    ASSERT_TRUE(manager && notAManager);
    EXPECT_EQ(AAssetManager_fromJava(nullptr, manager), nullptr);
    EXPECT_EQ(AAssetManager_fromJava(env(), nullptr), nullptr);
    EXPECT_EQ(AAssetManager_fromJava(env(), notAManager), nullptr);
    // Looking up a member that a String lacks raises a Java exception; left pending, it would
    // spoil the caller's next JNI call.
    EXPECT_TRUE(noPendingException("fromJava on another class"));
    EXPECT_NE(AAssetManager_fromJava(env(), manager), nullptr) << "the failed lookup spoiled nothing";

    EXPECT_EQ(AAssetManager_open(nullptr, "x", AASSET_MODE_UNKNOWN), nullptr);
    unsigned char byte;
    // Without an asset the answer is -1, since 0 would read as an ordinary end of file.
    EXPECT_EQ(AAsset_read(nullptr, &byte, 1), -1);
    EXPECT_EQ(AAsset_seek(nullptr, 0, SEEK_SET), -1);
    EXPECT_EQ(AAsset_getBuffer(nullptr), nullptr);
    EXPECT_EQ(AAsset_getLength(nullptr), -1);
    EXPECT_EQ(AAsset_getRemainingLength64(nullptr), -1);
    // There is no result to compare: the check is that the call returns without crashing.
    AAsset_close(nullptr);
}

}  // namespace
