// Keeps the resource object library non-empty while no image set is present.
