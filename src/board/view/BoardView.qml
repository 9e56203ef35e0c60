import QtQuick
import QtQuick3D

Item {
    id: view

    property string boardID: "regular"
    property string nameSet
    property bool smooth3D: false
    property rect inside
    // Where the middle of the board is on the canvas, for the controls and panels that sit there.
    property rect ring
    property alias leftMargin: stage.x
    property real rightMargin
    readonly property var look: BoardLooks.all[boardID] ?? BoardLooks.all.regular
    readonly property color rimColor: look.rim

    objectName: "BoardView"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: view.look.sky }
            GradientStop { position: 1; color: view.look.ground }
        }
    }

    // A focus scope from the start, as the 3D texture that shows it wants its source to be.
    FocusScope {
        id: face
        objectName: "BoardCanvas"
        width: 1182
        height: 998
        // Not `visible: false`: Qt does not redraw a hidden item whose children show or hide.
        opacity: 0
        layer { enabled: true; smooth: true; mipmap: view.smooth3D }
        // Without mipmaps, sharpest at a little more than the size it has on the screen.
        layer.textureSize: Qt.size(width * texels, height * texels)

        readonly property real texels: Math.ceil(scene.width / width * (view.smooth3D ? 16 : 11)) / 8

        Rectangle {
            anchors.fill: parent
            color: Qt.darker(view.look.road, 1.35)
        }

        Picture {
            ready: true
            x: view.inside.x
            y: view.inside.y
            width: view.inside.width
            height: view.inside.height
            fillMode: Image.Stretch
            picture: "Images/centres/" + view.boardID
        }
        Picture {
            ready: true
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -view.inside.height * 0.13 }
            width: view.inside.width * 0.5
            height: view.inside.height * 0.32
            picture: view.nameSet === "" ? "Images/ui/logo" : "Images/names/" + view.nameSet
        }
    }

    Item {
        id: stage
        objectName: "Viewport"
        y: 4
        width: parent.width - x - view.rightMargin
        height: parent.height - 10

        signal tapped(point at)

        // In real pixels, since the canvas is scaled.
        View3D {
            id: scene
            width: Math.round(parent.width * Theme.scale)
            height: Math.round(parent.height * Theme.scale)
            scale: 1 / Theme.scale
            transformOrigin: Item.TopLeft
            environment: SceneEnvironment {
                backgroundMode: SceneEnvironment.Transparent
                antialiasingMode: view.smooth3D ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
            }

            PerspectiveCamera { objectName: "Main Camera" }
            DirectionalLight { eulerRotation: Qt.vector3d(-58, -28, 0); brightness: 0.72; ambientColor: "#A4A4AE" }
            Node {
                objectName: "World"

                property real lean
                readonly property Material paint: toyPaint

                DefaultMaterial { id: toyPaint; vertexColorsEnabled: true }
                Model {
                    source: "#Rectangle"
                    eulerRotation.x: -90
                    scale: Qt.vector3d(face.width / 100, face.height / 100, 1)
                    materials: DefaultMaterial {
                        lighting: DefaultMaterial.NoLighting
                        depthDrawMode: Material.AlwaysDepthDraw
                        diffuseMap: Texture {
                            sourceItem: face
                            generateMipmaps: view.smooth3D
                            mipFilter: view.smooth3D ? Texture.Linear : Texture.None
                            tilingModeHorizontal: Texture.ClampToEdge
                            tilingModeVertical: Texture.ClampToEdge
                        }
                    }
                }
            }
        }
        MouseArea { anchors.fill: parent; onPressed: mouse => stage.tapped(Qt.point(mouse.x, mouse.y)) }
    }
}
