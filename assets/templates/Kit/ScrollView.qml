import QtQuick

// Scrolls the one item that is put inside it, which gives the content its size.
Flickable {
    readonly property Item body: contentItem.children[0] ?? null

    signal scrolled

    clip: true
    contentWidth: body?.width ?? 0
    contentHeight: body?.height ?? 0
    flickableDirection: Flickable.AutoFlickIfNeeded
    onContentXChanged: scrolled()
    onContentYChanged: scrolled()
}
