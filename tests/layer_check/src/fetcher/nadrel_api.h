// The export of the fetcher.
