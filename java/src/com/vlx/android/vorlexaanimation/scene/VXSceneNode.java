package com.vlx.android.vorlexaanimation.scene;

/** Shared 3D models, loaded from the assets of the surface's asset manager. */
public final class VXSceneNode {
    static {
        System.loadLibrary("VorlexaAnimation");
    }

    private VXSceneNode() {}

    /**
     * The handle of the cached model of that asset (the same for every load of one name), or -1 when
     * it cannot be loaded.
     */
    public static native int nativeLoad3dModelFile(String assetName);
}
