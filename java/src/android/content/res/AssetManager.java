package android.content.res;

/**
 * Host stand-in for Android's asset manager: it names the directory that holds the assets.
 *
 * <p>The native side (AAssetManager_fromJava) reads the root and keeps one native manager per
 * distinct root for the life of the process, so the native pointer outlives this object. Asset
 * names are relative to the root and can never reach outside it.
 */
public final class AssetManager {
    // Read by the native asset manager under this name and type.
    private final String mRoot;

    public AssetManager(String root) {
        if (root == null || root.isEmpty()) {
            throw new IllegalArgumentException("asset root must be a directory path");
        }
        mRoot = root;
    }

    public String getRoot() {
        return mRoot;
    }
}
