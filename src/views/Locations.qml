import QtQuick
import Rigging

// The branches, one row each, in list order. The whole list zooms by a pinch.
ScreenFrame {
    id: screen
    objectName: "Locations"
    zoomable: true

    // Fixed content, built with the screen.
    readonly property var locationList: [
        { photo: "locations/harbour.jpg",
          line1: "Harbour Point Branch", line2: "1200 Anchor Way",
          line3: "Port Calder, WA 98001", line4: "206-555-0101",
          emailLink: "mailto:harbourpoint@example.com", phone: "206-555-0101",
          googleLink: "1200 Anchor Way, Port Calder, WA 98001" },
        { photo: "locations/ridgeline.jpg",
          line1: "Ridgeline Branch", line2: "48 Quarry Road, Unit 3",
          line3: "Red Mesa, AZ 85001", line4: "602-555-0102",
          emailLink: "mailto:ridgeline@example.com", phone: "602-555-0102",
          googleLink: "48 Quarry Road, Unit 3, Red Mesa, AZ 85001" },
        { photo: "locations/millbrook.jpg",
          line1: "Millbrook Branch", line2: "7 Foundry Lane",
          line3: "Millbrook, OH 43001", line4: "614-555-0103",
          emailLink: "mailto:millbrook@example.com", phone: "614-555-0103",
          googleLink: "7 Foundry Lane, Millbrook, OH 43001" },
        { photo: "locations/eastgate.jpg",
          line1: "Eastgate Branch", line2: "310 Dockside Blvd",
          line3: "Eastgate, NJ 07001", line4: "201-555-0104",
          emailLink: "mailto:eastgate@example.com", phone: "201-555-0104",
          googleLink: "310 Dockside Blvd, Eastgate, NJ 07001" },
        { photo: "locations/prairie.jpg",
          line1: "Prairie Junction Branch", line2: "2250 Rail Spur Drive",
          line3: "Prairie Junction, KS 66001", line4: "316-555-0105",
          emailLink: "mailto:prairiejunction@example.com", phone: "316-555-0105",
          googleLink: "2250 Rail Spur Drive, Prairie Junction, KS 66001" },
        { photo: "locations/northshore.jpg",
          line1: "North Shore Branch", line2: "95 Pier Street",
          line3: "North Shore, MN 55001", line4: "218-555-0106",
          emailLink: "mailto:northshore@example.com", phone: "218-555-0106",
          googleLink: "95 Pier Street, North Shore, MN 55001" }
    ]

    ListView {
        objectName: "locationListView"
        width: parent.width
        // The column scrolls; the list only lays out its rows.
        height: contentHeight
        interactive: false
        model: screen.locationList
        delegate: LocationItemRenderer {}
    }
}
