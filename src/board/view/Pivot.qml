import QtQuick3D

// A point in the 3D scene that toys hang on.
Node {}
