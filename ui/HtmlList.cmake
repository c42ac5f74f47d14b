# vorpex_htmllist: the HTML answers list (filled in by its own work)
