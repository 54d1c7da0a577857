pragma ComponentBehavior: Bound
import QtQuick
import Nuvarro

// Draws whatever the dialog service opens, one popup per request, on top of
// the window.
Item {
    id: layer

    anchors.fill: parent

    Connections {
        target: Dialogs
        function onOpened(id: int, kind: int, params: var) {
            const component = [alert, yesNo, progress, lock][kind]
            const props = kind === Dialogs.Lock ? { dialogId: id } : { dialogId: id, params: params }
            component.createObject(layer, props)
        }
    }

    Component { id: alert; AlertDialogFrame {} }
    Component { id: yesNo; YesNoDialog {} }
    Component { id: progress; ProgressDialog {} }
    Component { id: lock; LockDialog {} }
}
